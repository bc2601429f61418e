// The puzzle of the day's options.
#include "generator/daily.h"

namespace generator {

uint64_t DaySeed(int year, int month, int day)
{
    return static_cast<uint64_t>(year) * 10000u + static_cast<uint64_t>(month) * 100u + static_cast<uint64_t>(day);
}

Options DayOptions(int year, int month, int day, Grade grade)
{
    Options options;
    options.Seed = DaySeed(year, month, day);
    options.Grade = grade;
    // Every player gets the same puzzle on a date, whichever version of the game they run: the
    // days stay with the generator they started with.
    options.Version = 1;
    return options;
}

} // namespace generator
