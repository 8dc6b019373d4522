// SPDX-License-Identifier: GPL-3.0-or-later
// The text cursor stops blinking after some seconds without input, as GTK's does, so an idle
// window sleeps instead of waking several times a second to blink; the next key or click
// brings the blinking back.
#pragma once

// Installs the rest for the whole application, once; Idle in milliseconds.
void RestBlinkingAfter(int Idle);
