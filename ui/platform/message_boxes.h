// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zorvik {

// The standard error box: the message and a full stop, caption "Zorvik", a critical icon and
// one "ОК" button. Modal; returns when it is closed.
void showErrorBox(QWidget* parent, const QString& message);

// A plain message box with caption "Zorvik" and one "ОК" button. Modal.
void showMessage(QWidget* parent, const QString& text);

// The same message box, for a text the caller tells a screen reader itself: tell runs once, as
// the box gets the keyboard, and the box does not have the text read again as it opens.
void showToldMessage(QWidget* parent, const QString& text, const std::function<void()>& tell);

// A question box with "Да" and "Нет". True only for "Да"; closing the box counts as "Нет".
bool askYesNo(QWidget* parent, const QString& question);

} // namespace zorvik
