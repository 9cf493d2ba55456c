#pragma once
// The system message box: a real dialog, in front of the window once there is one; with nothing
// to show it on (the offscreen driver) only the record and the log line of the base class.
#include "engine/Services.h"

struct SDL_Window;

namespace eng {

class SdlMessageBox : public MessageBox {
  public:
    // `dialogs`: whether a dialog is shown at all.
    explicit SdlMessageBox(bool dialogs) : dialogs_(dialogs) {}
    // Borrows the window the dialogs are shown in front of; null: in front of nothing.
    void setParent(SDL_Window* window) { parent_ = window; }
    void show(const std::string& message, const std::string& title) override;

  private:
    bool dialogs_;
    SDL_Window* parent_ = nullptr;
};

}  // namespace eng
