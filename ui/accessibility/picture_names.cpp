// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names a screen reader gives the cells: one table of what each face picture shows.
#include "ui/accessibility/picture_names.h"

#include <array>

namespace zorvik {

namespace {

// In the order of the pictures BMP1..BMP47, as the picture generator draws them.
constexpr std::array<const char*, PictureCount> PictureTitles{
    "яблоко",
    "вишня",
    "банан",
    "виноград",
    "апельсин",
    "груша",
    "солнце",
    "клубника",
    "арбуз",
    "морковь",
    "гриб",
    "рыба",
    "сердце",
    "месяц",
    "кот",
    "пингвин",
    "бабочка",
    "божья коровка",
    "улитка",
    "черепаха",
    "пчела",
    "дом",
    "ёлка",
    "подсолнух",
    "зонтик",
    "ключ",
    "колокольчик",
    "кружка",
    "якорь",
    "машина",
    "парусник",
    "ракета",
    "лампочка",
    "ноты",
    "воздушные шары",
    "молния",
    "снежинка",
    "алмаз",
    "корона",
    "мороженое",
    "капля",
    "мишень",
    "будильник",
    "игральный кубик",
    "подарок",
    "светофор",
    "лягушка",
};

} // namespace

QString pictureTitle(int face) {
    if (face < 1 || face > PictureCount) {
        return {};
    }
    return QString::fromUtf8(PictureTitles[static_cast<std::size_t>(face - 1)]);
}

QString cellName(const GameState& state, int cell) {
    switch (cellLook(state, cell)) {
    case CellLook::Back:
        return QStringLiteral("закрыта");
    case CellLook::Empty:
        return QStringLiteral("пусто");
    case CellLook::Face:
        break;
    }
    const QString title = pictureTitle(state.CardFace[static_cast<std::size_t>(cell)]);
    // A face number outside the pictures shows a silver cell, which a player sees as empty.
    return title.isEmpty() ? QStringLiteral("пусто") : title;
}

QString cellPlace(int column, int row) {
    return QStringLiteral("столбец %1, строка %2").arg(column + 1).arg(row + 1);
}

} // namespace zorvik
