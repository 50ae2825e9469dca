// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/picgen/card_template.h"

#include <array>

namespace zorvik::picgen {

inline constexpr int kFaceCount = 47;

struct Motif {
    MotifPainter paint;
    bool fourBit = false; // drawn with the 16 Windows colours and no smoothing
};

// The card faces' pictures: entry n - 1 is face "BMPn".
const std::array<Motif, kFaceCount>& faceMotifs();

// The motifs, in face order; each draws into a kMotifSize square box.
namespace motif {
// fruit and vegetables
void apple(QPainter& p);
void cherries(QPainter& p);
void banana(QPainter& p);
void grapes(QPainter& p);
void orange(QPainter& p);
void pear(QPainter& p);
void strawberry(QPainter& p);
void watermelon(QPainter& p);
void carrot(QPainter& p);
void mushroom(QPainter& p);
// animals
void fish(QPainter& p);
void cat(QPainter& p);
void penguin(QPainter& p);
void butterfly(QPainter& p);
void ladybug(QPainter& p);
void snail(QPainter& p);
void turtle(QPainter& p);
void bee(QPainter& p);
// things and symbols
void heart(QPainter& p);
void house(QPainter& p);
void pineTree(QPainter& p);
void sunflower(QPainter& p);
void umbrella(QPainter& p);
void key(QPainter& p);
void bell(QPainter& p);
void mug(QPainter& p);
void anchor(QPainter& p);
void car(QPainter& p);
void sailboat(QPainter& p);
void rocket(QPainter& p);
void lightBulb(QPainter& p);
void musicNotes(QPainter& p);
void balloons(QPainter& p);
void lightning(QPainter& p);
void snowflake(QPainter& p);
void diamond(QPainter& p);
void crown(QPainter& p);
void iceCream(QPainter& p);
// the 16-colour faces
void sun(QPainter& p);
void nightMoon(QPainter& p);
void waterDrop(QPainter& p);
void target(QPainter& p);
void alarmClock(QPainter& p);
void die(QPainter& p);
void giftBox(QPainter& p);
void trafficLight(QPainter& p);
void frog(QPainter& p);
} // namespace motif

} // namespace zorvik::picgen
