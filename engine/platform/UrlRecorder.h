// While it lives, the addresses Platform::OpenURL accepts are recorded instead of opened, so
// tests never start a browser.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

class UrlRecorder {
  public:
    UrlRecorder();
    ~UrlRecorder();
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    const std::vector<std::string>& Urls() const { return urls_; }

  private:
    std::vector<std::string> urls_;
    Platform::UrlOpener previous_;
};

}  // namespace engine
