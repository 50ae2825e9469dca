// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How GoogleTest prints the Qt values the tests compare: texts as text, colours by their
// components, geometry by its numbers, images by size and format. Without these a failure
// shows the values' raw bytes ("2-byte object <41-00>"). Every test binary that links
// zorvik_qt_printers sees this header in each of its sources (CMake includes it first), so
// no source can print one of these types differently from another.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <iosfwd>

// In Qt's namespace, which is the global one, where GoogleTest looks for them.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QColor& colour, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QImage& image, std::ostream* out);
