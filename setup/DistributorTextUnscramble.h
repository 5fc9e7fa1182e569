#pragma once

#include <QString>

#include <optional>

// The scrambled texts of Distribute.dat: every character is four hexadecimal digits, its
// 16-bit code combined by exclusive or with word (index mod 8) of one fixed table shared
// by every program that reads the file. The table only keeps the texts from being edited
// casually; it guards nothing secret.
//
// Direction 0 reads a scrambled text (either case; a trailing group of fewer than four
// digits is ignored) and gives nullopt with *error when a group is not hexadecimal.
// Direction 1 scrambles a plain text into upper-case digits.
std::optional<QString> DistributorTextUnscramble(const QString &text, int direction,
                                                 QString *error = nullptr);
