// SPDX-License-Identifier: GPL-3.0-or-later
// The program's modules: parts whose libraries are loaded only when first needed, so that they
// cost nothing at start. Qt Core only.
#pragma once

#include <QString>

namespace storage {

// The function Entry of the module file Name (libvintrel_….so), found beside the program (or
// its tests) in the build, else where the package installs it. nullptr when it is not there
// (Error left as it was) or cannot be loaded (Error says why).
QFunctionPointer ModuleEntry(const QString& Name, const char* Entry, QString& Error);

} // namespace storage
