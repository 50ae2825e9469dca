// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion windows told whole: a reader speaks a dialog's description when it opens,
// and these windows' values lie in boxes, lists and short labels it skips.
#include "ui/accessibility/dialog_accessible.h"

#include "ui/accessibility/line_edit_accessible.h"

#include "ui/BPUnit.h"
#include "ui/MultiEnd.h"
#include "ui/Names.h"
#include "ui/Stats.h"
#include "ui/Unit2.h"
#include "ui/dialog_look.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

#include <array>
#include <functional>

namespace zorvik {

namespace {

// A dialog whose description is worked out from what it shows at the moment it is asked.
class DescribedDialogAccessible final : public QAccessibleWidget {
public:
    DescribedDialogAccessible(QWidget* dialog, std::function<QString()> describe)
        : QAccessibleWidget(dialog, QAccessible::Dialog), describe_(std::move(describe)) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return describe_();
        }
        return QAccessibleWidget::text(t);
    }

private:
    std::function<QString()> describe_;
};

// A text of the information window; a web or mail link among them is a link that Enter or a
// reader's own command opens. What it is gets decided when asked: the interface is made
// while the label is still being built, before it is known as a link.
class InformationTextAccessible final : public QAccessibleWidget {
public:
    explicit InformationTextAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return link() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return link() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && link()) {
            link()->open();
        }
    }

private:
    LinkLabel* link() const { return dynamic_cast<LinkLabel*>(widget()); }
};

// A caption of the player-names dialog: its text, the label of its box, and unavailable with it,
// as it is greyed with it.
class NameCaptionAccessible final : public QAccessibleWidget {
public:
    explicit NameCaptionAccessible(QLabel* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty()) {
            return caption()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (caption()->buddy() && !caption()->buddy()->isEnabled()) {
            state.disabled = true;
        }
        return state;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && caption()->buddy()) {
            // The box is labelled by this caption.
            found.append({QAccessible::queryAccessibleInterface(caption()->buddy()),
                          QAccessible::Labelled});
        }
        return found;
    }

private:
    QLabel* caption() const { return static_cast<QLabel*>(widget()); }
};

// "Сыграно игр 3. Время игры 112. …": each caption with the value beside it.
QString describeStatistics(const TStatForm& form) {
    QStringList rows;
    for (std::size_t k = 0; k < form.Labels.size(); ++k) {
        rows << form.Labels[k]->text() + QStringLiteral(": ") + form.Edits[k]->text();
    }
    return rows.join(QStringLiteral(". "));
}

// "1) Noname, Попадания: 0, Время: 0, Очки: 0. 2) …": each row with the headers of its columns.
QString describeBestPlayers(const TBPForm& form) {
    QStringList headers;
    for (const QLabel* label :
         form.Panel1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->objectName().isEmpty()) {
            headers << label->text(); // Игрок, Попадания, Время, Очки
        }
    }
    const auto header = [&](int column) {
        return column < headers.size() ? headers[column] + QStringLiteral(": ") : QString();
    };
    QStringList rows;
    for (int k = 0; k < BestRanks; ++k) {
        rows << form.Ranks[k]->text() + QLatin1Char(' ') + form.Names[k]->text() +
                    QStringLiteral(", ") + header(1) + form.Shots[k]->text() +
                    QStringLiteral(", ") + header(2) + form.Seconds[k]->text() +
                    QStringLiteral(", ") + header(3) + form.Scores[k]->text();
    }
    return rows.join(QStringLiteral(". "));
}

// "Имя игрока 3: недоступно. …": the boxes greyed for the players beyond the count.
QString describeNames(const TNamesForm& form) {
    QStringList unused;
    for (std::size_t k = 0; k < form.Edits.size(); ++k) {
        if (!form.Edits[k]->isEnabled()) {
            unused << form.Labels[k]->text() + QStringLiteral(" недоступно");
        }
    }
    return unused.join(QStringLiteral(". "));
}

// "1) Ирина, пары: 13. 2) …": each rank with its name and pairs, from the top down.
QString describeResults(const TMultiEndForm& form) {
    QStringList rows;
    for (int k = 0; k < form.NameList->count(); ++k) {
        rows << QString::number(k + 1) + QStringLiteral(") ") +
                    form.NameList->item(k)->data(Qt::AccessibleTextRole).toString();
    }
    return rows.join(QStringLiteral(". "));
}

// "Zorvik. Версия: 1.0. Год: 2002. E-mail: …": the window's texts from the top down.
QString describeInformation(const TForm2& form) {
    QStringList texts;
    const std::array<const QLabel*, 6> labels{form.Label10, form.LabelVer, form.LabelYear,
                                              form.Label1,  form.Label2,   form.Label3};
    for (const QLabel* label : labels) {
        texts << label->text();
    }
    return texts.join(QStringLiteral(". "));
}

} // namespace

QString resultRow(const QString& name, int pairs) {
    return name + QStringLiteral(", пары: ") + QString::number(pairs);
}

QAccessibleInterface* companionWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TStatForm::staticMetaObject.className())) {
        auto* form = static_cast<TStatForm*>(object);
        return new DescribedDialogAccessible(form, [form] { return describeStatistics(*form); });
    }
    if (className == QLatin1String(TBPForm::staticMetaObject.className())) {
        auto* form = static_cast<TBPForm*>(object);
        return new DescribedDialogAccessible(form, [form] { return describeBestPlayers(*form); });
    }
    if (className == QLatin1String(TForm2::staticMetaObject.className())) {
        auto* form = static_cast<TForm2*>(object);
        return new DescribedDialogAccessible(form, [form] { return describeInformation(*form); });
    }
    if (className == QLatin1String(TMultiEndForm::staticMetaObject.className())) {
        auto* form = static_cast<TMultiEndForm*>(object);
        return new DescribedDialogAccessible(form, [form] { return describeResults(*form); });
    }
    if (className == QLatin1String(TNamesForm::staticMetaObject.className())) {
        auto* form = static_cast<TNamesForm*>(object);
        return new DescribedDialogAccessible(form, [form] { return describeNames(*form); });
    }
    if (className == QLatin1String("QLineEdit")) {
        return lineEditInterface(static_cast<QLineEdit*>(object));
    }
    if (className == QLatin1String("QLabel")) {
        if (qobject_cast<TNamesForm*>(object->parent())) {
            return new NameCaptionAccessible(static_cast<QLabel*>(object));
        }
        if (qobject_cast<TForm2*>(object->parent())) {
            return new InformationTextAccessible(static_cast<QLabel*>(object));
        }
    }
    return nullptr;
}

} // namespace zorvik
