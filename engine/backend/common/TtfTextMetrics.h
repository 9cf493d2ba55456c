#pragma once
// Text metrics from SDL2_ttf, shared by both backends so layouts match exactly. Works without a
// window. Fonts are opened once per (file, size) and kept.
#include <memory>

#include "engine/Services.h"

namespace eng {

class App;

class TtfTextMetrics : public TextMetrics {
  public:
    explicit TtfTextMetrics(const Assets& assets);
    ~TtfTextMetrics() override;
    Size measure(const std::string& font, float size, const std::string& text,
                 float wrapWidth) override;
    // For renderers: the opened font (TTF_Font*), or nullptr when the file is missing.
    void* font(const std::string& font, float size);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
