// The puzzle of the day: one puzzle per grade and calendar date, the same for every player whose
// game has the same generator version.
#pragma once

#include "generator/generator.h"

#include <cstdint>

namespace generator {

/// The date's digits, 2027-01-03 giving 20270103; every year from 1 to 9999 has its own seeds.
uint64_t DaySeed(int year, int month, int day);

/// The options of the day's puzzle of that grade: the day's seed, the seed choosing the piece
/// count within the grade's range.
Options DayOptions(int year, int month, int day, Grade grade);

} // namespace generator
