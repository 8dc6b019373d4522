// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

namespace board {

// Fills the template in one pass, so a % inside a value is not expanded again. A placeholder is a
// single digit, and one without a value is copied as it stands. Nested parts are filled
// recursively.
std::string Message::Text() const {
    std::string Out;
    for (std::size_t I = 0; I < Template.size(); ++I) {
        const char Next = I + 1 < Template.size() ? Template[I + 1] : '\0';
        if (Template[I] == '%' && Next >= '1' && Next <= '9' &&
            static_cast<std::size_t>(Next - '1') < Args.size()) {
            const auto Index = static_cast<std::size_t>(Next - '1');
            const Message* Inner = Part(Index);
            Out += Inner ? Inner->Text() : Args[Index];
            ++I;
        } else {
            Out += Template[I];
        }
    }
    return Out;
}

} // namespace board
