// SPDX-License-Identifier: GPL-3.0-or-later
// The digit model built into the program (picture/digits.onnx, written by tools/train-digits.sh).
#include "Digits.h"
#include "Reader.h"

#include <QFile>

#include <stdexcept>

static void LoadModelResource() {
    Q_INIT_RESOURCE(picture);
}

namespace picture {

std::string Digits::BuiltinBytes() {
    LoadModelResource();
    QFile File(QStringLiteral(":/picture/digits.onnx"));
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("the digit model is missing from the program");
    return File.readAll().toStdString();
}

const Digits& Digits::Builtin() {
    static const Digits Model = FromBytes(BuiltinBytes());
    return Model;
}

Reading Read(const QImage& Picture) {
    return Read(Picture, Digits::Builtin());
}

Reading Turn(const Reading& Read, int Quarters) {
    return Turn(Read, Quarters, Digits::Builtin());
}

} // namespace picture
