// How a renderer or a UI graphic draws its picture besides its colour. The looks are built in
// and named in scene data by name: "Default", or "Grey" (the picture in luminance, for locked
// buttons).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

class LoadContext;
class CloneMap;

class Material {
  public:
    const std::string& Name() const { return name_; }
    bool Greyscale() const { return greyscale_; }

    static const Material& Default();
    static const Material& Grey();
    // A built-in look by name, or null.
    static const Material* Find(std::string_view name);

  private:
    Material(std::string name, bool greyscale) : name_(std::move(name)), greyscale_(greyscale) {}

    std::string name_;
    bool greyscale_ = false;
};

TB_DECLARE_VALUE_CODEC(const Material*);

}  // namespace engine
