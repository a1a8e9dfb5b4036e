#pragma once

#include <QString>

// The club's call sign rule: a prefix of one or two characters beginning with A, K, N or
// W, one digit in the second or third position, and a suffix after it; six characters at
// most, all of them ASCII. The rule does not change case: callers upper-case first.
bool isValidCall(const QString &call);

// Key filters of the editor boxes: each returns the character code when the key is
// allowed and 0 when it is swallowed. Backspace (8) always passes.
// Call boxes take letters, digits and spaces; name and QTH boxes take letters and spaces.
int callKeyFilter(int keyAscii);
int nameKeyFilter(int keyAscii);
