// Clock seed for the random generator.
#include "random_source.h"

#include <QTime>

namespace platform {

uint32_t SecondsSinceMidnight()
{
    return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000);
}

} // namespace platform
