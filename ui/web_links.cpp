// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web_links.h"

#include "ui/addresses.h"

namespace zorvik {

QString siteAddress() {
    return QString::fromUtf8(SiteAddress);
}

QString secondSiteAddress() {
    return QString::fromUtf8(SecondSiteAddress);
}

QString mailAddress() {
    return QStringLiteral("mailto:") + QString::fromUtf8(MailAddress);
}

QString newsAddress() {
    return QString::fromUtf8(ServerAddress) + QStringLiteral("/news/news.php?news=archive");
}

// Builds on mailAddress(), so a change to the prefix or the recipient there reaches this address
// too.
QString errorReportAddress() {
    // The subject keeps its quotes, blanks and Cyrillic letters as they are.
    return mailAddress() + QStringLiteral("?subject=") + QChar('"') +
           QStringLiteral("Ошибка в игре Zorvik") + QChar('"');
}

QString updateAddress() {
    return QString::fromUtf8(ServerAddress) + QStringLiteral("/games/other/zorvik/");
}

} // namespace zorvik
