// The event manager's handler: called with the executed tag and the event's arguments.
//     Quenby::QBEventHandler handler(this, &QbSdk::OnVideoOver);
// where   void QbSdk::OnVideoOver(const std::string& tag, const Quenby::QBArgs& args);
#pragma once

#include <string>

#include "foundation/QBDelegate.h"
#include "foundation/QBObject.h"

namespace Quenby {

using QBEventHandler = QBDelegate<const std::string&, const QBArgs&>;

}  // namespace Quenby
