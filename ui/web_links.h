// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zorvik {

// The addresses the menu, the information window and the splash link hand to the desktop,
// exactly as handed over: nothing is percent-encoded.
QString siteAddress();        // "Посетить сайт", the first web link, the splash link
QString secondSiteAddress();  // the second web link
QString mailAddress();        // "Написать письмо", the mail link
QString newsAddress();        // "Получить новости"
QString errorReportAddress(); // "Сообщить об ошибке"
QString updateAddress();      // "Обновить"

} // namespace zorvik
