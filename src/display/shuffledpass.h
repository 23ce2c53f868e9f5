#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QRandomGenerator;

// One pass through the queue in random order: every message of the pass once, in an order drawn
// for it. When the pass holds two or more messages and one of them differs from the message shown
// before it, the pass does not begin with that message again.
QStringList shuffledPass(QStringList messages, QRandomGenerator &random,
                         const std::optional<QString> &previous);
