#pragma once
// The system message box: a real dialog in front of the window; with nothing to show it on (the
// offscreen driver) only the record and the log line of the base class.
#include "engine/Services.h"

struct SDL_Window;

namespace eng {

class SdlMessageBox : public MessageBox {
  public:
    // Borrows the window as the dialog's parent; null shows no dialog.
    explicit SdlMessageBox(SDL_Window* window) : window_(window) {}
    void show(const std::string& message, const std::string& title) override;

  private:
    SDL_Window* window_;
};

}  // namespace eng
