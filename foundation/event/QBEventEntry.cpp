/*
 * Fills, runs and clears one event registration; Execute hands the handler the stored tag along
 * with the caller's arguments.
 */
#include "foundation/event/QBEventEntry.h"

#include <utility>

namespace Quenby {

void QBEventEntry::Init(std::string Tag, const void* Target, QBEventHandler Handler) {
    tag = std::move(Tag);
    target = Target;
    func = std::move(Handler);
}

void QBEventEntry::Destory() {
    isDirty = false;
    func = QBEventHandler();
}

void QBEventEntry::Execute(const QBArgs& args) const {
    func(tag, args);
}

}  // namespace Quenby
