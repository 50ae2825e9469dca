#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

namespace zorvik {

// A one-line status text that changes once a second, such as the clock. It looks exactly as a
// plain-text QLabel sized to its text, on the parent's ground; what makes it cheaper is that it
// lays its text out once per change and paints only its own rectangle: it fills its ground
// itself (the parent's Window colour), so nothing underneath is repainted with it.
class StatusLabel final : public QWidget {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    // Does nothing for the text already shown; otherwise resizes to the new text if its size
    // differs and repaints.
    void setText(const QString& text);
    QString text() const { return text_; }

    QSize sizeHint() const override { return textSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();

    QString text_;
    QStaticText laidOut_;
    QSize textSize_;
};

} // namespace zorvik
