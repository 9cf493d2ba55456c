/*
 * Records each message with its title, then logs both together.
 */
#include "engine/Services.h"

namespace eng {

void MessageBox::show(const std::string& message, const std::string& title) {
    shown_.push_back({message, title});
    log("message box [" + title + "]: " + message);
}

}  // namespace eng
