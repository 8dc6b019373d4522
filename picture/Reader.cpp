// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reader.h"
#include "Digits.h"
#include "Grid.h"

#include "Solver.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <numeric>

namespace picture {

namespace {

// Allocation limit for one decoded picture, in MiB: 100 million pixels of four bytes.
constexpr int AllocationLimit = 400;

// A JPEG's scans end with its end mark; a file cut short lacks it after its last scan. (The
// mark cannot occur inside a scan's data, where every 0xFF byte is followed by 0 or a restart.)
bool JpegCutShort(const QByteArray& Data) {
    if (!Data.startsWith("\xFF\xD8") || Data.endsWith("\xFF\xD9"))
        return false;
    const qsizetype LastScan = Data.lastIndexOf("\xFF\xDA");
    return LastScan >= 0 && Data.indexOf("\xFF\xD9", LastScan) < 0;
}

Loaded Decoded(const QByteArray& Data) {
    QBuffer Buffer;
    Buffer.setData(Data);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer);
    Reader.setAutoTransform(true);
    Reader.setAllocationLimit(AllocationLimit);
    if (!Reader.canRead())
        return {{}, Trouble::NotAPicture, {}};
    const QSize Size = Reader.size();
    const qint64 Pixels = Size.isValid() ? qint64(Size.width()) * Size.height() : 0;
    if (Pixels > MaxPixels)
        return {{}, Trouble::TooManyPixels, {}};
    if (Pixels > ScaledAbove) {
        // Halved until it is small enough: a JPEG is then decoded at that size directly, much
        // sooner, with no scaling after.
        int Divisor = 2;
        while (Pixels / (qint64(Divisor) * Divisor) > ScaledAbove)
            Divisor *= 2;
        Reader.setScaledSize(
            QSize((Size.width() + Divisor - 1) / Divisor, (Size.height() + Divisor - 1) / Divisor));
    }
    const QImage::Format Format = Reader.imageFormat();
    QImage Picture = Reader.read();
    if (Picture.isNull()) {
        // A reader that cannot tell says anything here, not always a format that exists.
        const bool Known = Format > QImage::Format_Invalid && Format < QImage::NImageFormats;
        const int Bits = Known ? QImage::toPixelFormat(Format).bitsPerPixel() : 0;
        if (Pixels * Bits / 8 > qint64(AllocationLimit) * 1024 * 1024)
            return {{}, Trouble::TooLargeToRead, {}};
        return {
            {}, JpegCutShort(Data) ? Trouble::CutShort : Trouble::Damaged, Reader.errorString()};
    }
    if (qint64(Picture.width()) * Picture.height() > MaxPixels)
        return {{}, Trouble::TooManyPixels, {}};
    if (JpegCutShort(Data))
        return {{}, Trouble::CutShort, {}};
    return {std::move(Picture), Trouble::None, {}};
}

} // namespace

Loaded Load(const QString& Path) {
    const QFileInfo Info(Path);
    if (!Info.exists())
        return {{}, Trouble::Missing, {}};
    if (!Info.isFile())
        return {{}, Trouble::NotAFile, {}};
    if (Info.size() > MaxFileBytes)
        return {{}, Trouble::TooLargeFile, {}};
    QFile In(Path);
    if (!In.open(QIODevice::ReadOnly))
        return {{}, Trouble::Damaged, In.errorString()};
    const QByteArray Data = In.read(MaxFileBytes + 1);
    if (Data.size() > MaxFileBytes)
        return {{}, Trouble::TooLargeFile, {}};
    return Decoded(Data);
}

Loaded Decode(const QByteArray& Data) {
    if (Data.size() > MaxFileBytes)
        return {{}, Trouble::TooLargeFile, {}};
    return Decoded(Data);
}

namespace {

// Every square of a straightened grid read.
void ReadSquares(const cv::Mat& Straight, const Digits& Model, Reading& Result) {
    Result.Straight = QImage(Straight.data, Straight.cols, Straight.rows,
                             static_cast<qsizetype>(Straight.step), QImage::Format_Grayscale8)
                          .copy();
    Result.Squares = {};
    const Cutter Squares(Straight);
    for (int Index = 0; Index < 81; ++Index) {
        const cv::Mat Digit = Squares.Digit(Index);
        if (Digit.empty())
            continue;
        const Scores Score = Model.Classify(Digit);
        std::array<int, 10> Order;
        std::iota(Order.begin(), Order.end(), 0);
        std::sort(Order.begin(), Order.end(), [&](int A, int B) { return Score[A] > Score[B]; });
        Result.Squares[static_cast<std::size_t>(Index)] = {Order[0], Score[Order[0]], Order[1],
                                                           Score[Order[1]]};
    }
}

// A straightened grid turned a number of quarter turns clockwise.
cv::Mat Turned(const cv::Mat& Straight, int Quarters) {
    cv::Mat Out;
    switch ((Quarters % 4 + 4) % 4) {
    case 1:
        cv::rotate(Straight, Out, cv::ROTATE_90_CLOCKWISE);
        return Out;
    case 2:
        cv::rotate(Straight, Out, cv::ROTATE_180);
        return Out;
    case 3:
        cv::rotate(Straight, Out, cv::ROTATE_90_COUNTERCLOCKWISE);
        return Out;
    default:
        return Straight.clone();
    }
}

// How sure a reading is: one solution first, then the mean confidence of its digits.
std::pair<bool, double> Sureness(const Reading& Read) {
    double Sum = 0;
    int N = 0;
    for (const Square& S : Read.Squares)
        if (S.Digit != 0) {
            Sum += S.Confidence;
            ++N;
        }
    return {Solutions(Read.Digits()) == 1, N == 0 ? 0.0 : Sum / N};
}

// Unsure: no solution or several, or more than a quarter of the squares doubtful.
bool Unsure(const Reading& Read) {
    const auto Doubtful = std::count_if(Read.Squares.begin(), Read.Squares.end(),
                                        [](const Square& S) { return S.Unsure(); });
    return Doubtful * 4 > 81 || Solutions(Read.Digits()) != 1;
}

cv::Mat MatOf(const QImage& Grey) {
    return cv::Mat(Grey.height(), Grey.width(), CV_8UC1, const_cast<uchar*>(Grey.constBits()),
                   static_cast<std::size_t>(Grey.bytesPerLine()));
}

// The grid found in a grey picture and read, in its other quarter turns too when unsure; Sure
// says whether the reading kept is one to trust as it is.
Reading ReadGrey(const cv::Mat& Source, const Digits& Model, bool& Sure) {
    Reading Result;
    Sure = false;
    const std::optional<Quad> Corners = FindGrid(Source);
    if (!Corners)
        return Result;
    Result.Found = true;
    const cv::Mat Straight = Straighten(Source, *Corners);
    ReadSquares(Straight, Model, Result);
    Sure = !Unsure(Result);
    if (Sure)
        return Result;
    // A picture taken sideways or upside down (or with a wrong orientation tag): the other turns.
    Reading Best = Result;
    auto BestScore = Sureness(Best);
    for (int Quarters = 1; Quarters < 4; ++Quarters) {
        Reading Other = Result;
        Other.Turned = Quarters;
        ReadSquares(Turned(Straight, Quarters), Model, Other);
        if (const auto Score = Sureness(Other); Score > BestScore)
            Best = Other, BestScore = Score;
    }
    Sure = Best.Turned != 0 && !Unsure(Best);
    return Best;
}

} // namespace

Reading Read(const QImage& Picture, const Digits& Model) {
    if (Picture.isNull())
        return {};
    const cv::Mat Source = GreyOf(Picture);
    bool Sure = false;
    Reading Result = ReadGrey(Source, Model, Sure);
    // Light print on a dark ground (a screen in dark mode, dark tiles): a picture darker than
    // mid grey on the whole is read as its negative too.
    if (Sure || cv::mean(Source)[0] >= 128)
        return Result;
    Reading Negative = ReadGrey(255 - Source, Model, Sure);
    Negative.Negative = true;
    if (Negative.Found && (!Result.Found || Sureness(Negative) > Sureness(Result)))
        return Negative;
    return Result;
}

Reading Turn(const Reading& Read, int Quarters, const Digits& Model) {
    Reading Result = Read;
    if (!Read.Found || Read.Straight.isNull())
        return Result;
    const QImage Grey = Read.Straight.convertToFormat(QImage::Format_Grayscale8);
    Result.Turned = ((Read.Turned + Quarters) % 4 + 4) % 4;
    ReadSquares(Turned(MatOf(Grey), Quarters), Model, Result);
    return Result;
}

int Solutions(const std::array<int, 81>& Digits) {
    return board::Solve(Digits).Count; // board::Grid is the same array
}

std::optional<std::vector<Change>> Propose(const Reading& Read) {
    std::array<int, 81> Digits = Read.Digits();
    if (Solutions(Digits) == 1)
        return std::nullopt;
    // The least certain squares whose second reading differs, least certain first.
    std::vector<int> Doubtful;
    for (int I = 0; I < 81; ++I)
        if (Read.Squares[I].Second != Read.Squares[I].Digit && Read.Squares[I].Confidence < 1)
            Doubtful.push_back(I);
    std::stable_sort(Doubtful.begin(), Doubtful.end(), [&](int A, int B) {
        return Read.Squares[A].Confidence < Read.Squares[B].Confidence;
    });
    if (Doubtful.size() > 8)
        Doubtful.resize(8);
    auto Try = [&](std::vector<Change> Changes) -> std::optional<std::vector<Change>> {
        std::array<int, 81> Changed = Digits;
        for (const Change& C : Changes)
            Changed[C.Index] = C.Digit;
        if (Solutions(Changed) == 1)
            return Changes;
        return std::nullopt;
    };
    for (const int A : Doubtful)
        if (auto Found = Try({{A, Read.Squares[A].Second}}))
            return Found;
    for (size_t A = 0; A < Doubtful.size(); ++A)
        for (size_t B = A + 1; B < Doubtful.size(); ++B)
            if (auto Found = Try({{Doubtful[A], Read.Squares[Doubtful[A]].Second},
                                  {Doubtful[B], Read.Squares[Doubtful[B]].Second}}))
                return Found;
    return std::nullopt;
}

} // namespace picture
