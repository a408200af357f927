// One registration of the event manager: a tag, the owner it was registered for and its handler.
#pragma once

#include <string>

#include "foundation/QBObject.h"
#include "foundation/event/QBEventHandler.h"

namespace Quenby {

class QBEventEntry {
  public:
    std::string tag;
    const void* target = nullptr;
    QBEventHandler func;
    // Marked for removal: skipped by every dispatch until revived or purged.
    bool isDirty = false;

    void Init(std::string Tag, const void* Target, QBEventHandler Handler);
    void Destory();
    void Execute(const QBArgs& args) const;
};

}  // namespace Quenby
