/*
 * Installs an opener that captures this object and reports success, then restores the previous
 * one, so nested recorders must end in reverse order.
 */
#include "engine/platform/UrlRecorder.h"

namespace engine {

UrlRecorder::UrlRecorder()
    : previous_(Platform::SetUrlOpener([this](const std::string& url) {
          urls_.push_back(url);
          return true;
      })) {}

UrlRecorder::~UrlRecorder() {
    Platform::SetUrlOpener(std::move(previous_));
}

}  // namespace engine
