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

// What the module's function Entry hands out: its table of functions (Api), or nullptr as above.
template <typename Api>
const Api* ModuleApi(const QString& Name, const char* Entry, QString& Error) {
    using Function = const Api* (*)();
    const auto Handing = reinterpret_cast<Function>(ModuleEntry(Name, Entry, Error));
    return Handing != nullptr ? Handing() : nullptr;
}

} // namespace storage
