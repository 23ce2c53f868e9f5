/*
 * Declares the button face painters, each drawing one look of a button into a QPainter from the
 * face data and the current state. They are free functions with no shared state. Each is named by
 * the style number it draws, except the shared painter, which receives the number because it
 * branches on it.
 */
#pragma once

#include "controls/button/buttonstyles.h"

// One painter per style; the system-like styles 0, 1, 11 and 12 share one.
void paintSystemStyle(QPainter &painter, int style, const ButtonFace &face, ButtonState state);
void paintStyle2(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle3(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle4(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle5(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle6(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle7(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle8(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle9(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle10(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle13(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle14(QPainter &painter, const ButtonFace &face, ButtonState state);
void paintStyle15(QPainter &painter, const ButtonFace &face, ButtonState state);
