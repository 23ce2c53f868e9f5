#pragma once

#include "letterlayers.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

// A small picture of how a message's letters look, with their outline and shadow, on a light and
// on a dark background side by side.
class LetterPreview final : public QWidget
{
    Q_OBJECT

public:
    explicit LetterPreview(QWidget *parent = nullptr);

    struct Look
    {
        QString text;
        QFont font;
        LayerColors colors;
        int outline = 0;
        int shadow = 0;

        bool operator==(const Look &) const = default;
    };
    void setLook(const Look &look);
    Look look() const { return m_look; }

    static const QColor Light;
    static const QColor Dark;

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The letters drawn once for the paints to come, made again when the look changes.
    void drawLetters();

    Look m_look;
    QImage m_letters;
    qreal m_pixelRatio = 0;
};
