#include "ui/widgets/status_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace zorvik {

StatusLabel::StatusLabel(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here, so the parent and the frames behind need no repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    laidOut_.setTextFormat(Qt::PlainText);
    layOut();
}

void StatusLabel::setText(const QString& text) {
    if (text == text_) {
        return; // an unchanged text costs no layout and no paint
    }
    text_ = text;
    layOut();
    update();
}

void StatusLabel::layOut() {
    laidOut_.setText(text_);
    laidOut_.prepare(QTransform(), font());
    const QSizeF exact = laidOut_.size();
    textSize_ = QSize(static_cast<int>(std::ceil(exact.width())),
                      static_cast<int>(std::ceil(exact.height())));
    if (textSize_ != size()) {
        resize(textSize_);
    }
}

void StatusLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(0, 0, laidOut_);
}

void StatusLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        layOut();
        update();
    }
}

} // namespace zorvik
