// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/picgen/motifs.h"

namespace zorvik::picgen {

// The table is a function-local static, built on the first call and then shared by every caller
// through the reference. A face's number is its position plus one, so {sun, four} at index 6 is
// face 7; moving or inserting an entry renumbers the faces after it.
const std::array<Motif, kFaceCount>& faceMotifs() {
    using namespace motif;
    // Gives the flag a readable name in the table; an entry that leaves it out keeps fourBit at
    // false, as apple does.
    constexpr bool four = true;
    static const std::array<Motif, kFaceCount> motifs{{
        {apple},
        {cherries},
        {banana},
        {grapes},
        {orange}, // 1-5
        {pear},
        {sun, four},
        {strawberry},
        {watermelon},
        {carrot}, // 6-10
        {mushroom},
        {fish},
        {heart},
        {nightMoon, four},
        {cat}, // 11-15
        {penguin},
        {butterfly},
        {ladybug},
        {snail},
        {turtle}, // 16-20
        {bee},
        {house},
        {pineTree},
        {sunflower},
        {umbrella}, // 21-25
        {key},
        {bell},
        {mug},
        {anchor},
        {car}, // 26-30
        {sailboat},
        {rocket},
        {lightBulb},
        {musicNotes},
        {balloons}, // 31-35
        {lightning},
        {snowflake},
        {diamond},
        {crown},
        {iceCream}, // 36-40
        {waterDrop, four},
        {target, four},
        {alarmClock, four},
        {die, four}, // 41-44
        {giftBox, four},
        {trafficLight, four},
        {frog, four}, // 45-47
    }};
    return motifs;
}

} // namespace zorvik::picgen
