// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pen.h"
#include "Grid.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace picture {

namespace {

// Ink is darker than the paper around it by this share of the paper's brightness at least.
constexpr double InkShare = 0.25;
// Colour is measured as reflectance, each channel over the paper's: a pixel whose red or blue
// less its green is above the lines' by more than PenColour is a pen's; one beyond
// PenColourNear is too when it touches such a pixel (JPEG blurs a thin stroke's colour).
constexpr float PenColour = 0.15f;
constexpr float PenColourNear = 0.08f;
// A square held pen ink when this many of its pixels were a pen's, and this share of its ink
// at least (a lens's colour fringes tint the edges of print).
constexpr int PenPixels = 12;
constexpr double PenShare = 0.4;
// ... and when its ink on the whole is tinted by PenTint at least: fringes tint either edge of a
// stroke in opposite colours, which cancel out, a pen the whole stroke in one.
constexpr float PenTint = 0.12f;
// A square where the pen's pixels alone are tinted by PenAcross has a pen stroke over its print.
constexpr float PenAcross = 0.12f;
constexpr int PenSquaresForStrokes = 2;
// The lines round a square give the print's colour there when this many of their pixels are ink.
constexpr int LinePixels = 40;
// Marks are print when at least this share of the squares with ink have a colour other than the
// lines': a pen writes in fewer squares than the print, or the puzzle is printed in colour.
constexpr double AllColoured = 0.5;

// How much redder or bluer than the print: the colours pens write in. (Not yellower: that is
// the light, or a lens's fringe, on black print.)
float Redder(const cv::Vec2f& Off) {
    return std::max({Off[0], Off[1], 0.0f});
}

// The mean tint of the pixels in Mask, the darker the more counted: the edge of a stroke, where
// ink and paper mix, says least of its colour.
cv::Vec2f Weighted(const cv::Mat& Tint, const cv::Mat& Dark, const cv::Mat& Mask) {
    cv::Vec2f Sum(0, 0);
    float Weight = 0;
    for (int Y = 0; Y < Tint.rows; ++Y)
        for (int X = 0; X < Tint.cols; ++X)
            if (Mask.at<uchar>(Y, X)) {
                const float W = Dark.at<float>(Y, X);
                Sum += W * Tint.at<cv::Vec2f>(Y, X);
                Weight += W;
            }
    return Weight > 0 ? Sum / Weight : Sum;
}

} // namespace

std::optional<PenMarks> TakeOutPen(const cv::Mat& StraightGrey, const cv::Mat& StraightColour) {
    CV_Assert(StraightColour.type() == CV_8UC4 && StraightGrey.type() == CV_8U &&
              StraightGrey.size() == StraightColour.size());
    // The paper's colour about each pixel: the brightest nearby, which ink strokes are not.
    const cv::Mat Around = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(11, 11));
    cv::Mat Paper, PaperGrey;
    cv::dilate(StraightColour, Paper, Around);
    cv::blur(Paper, Paper, cv::Size(9, 9));
    cv::dilate(StraightGrey, PaperGrey, Around);
    cv::blur(PaperGrey, PaperGrey, cv::Size(9, 9));

    const int Rows = StraightGrey.rows, Cols = StraightGrey.cols;
    cv::Mat Ink = cv::Mat::zeros(Rows, Cols, CV_8U);
    cv::Mat Tint(Rows, Cols, CV_32FC2, cv::Scalar(0, 0));
    cv::Mat Dark = cv::Mat::zeros(Rows, Cols, CV_32F); // how much darker than the paper (0..1)
    std::vector<float> Reds, Blues;
    for (int Y = 0; Y < Rows; ++Y)
        for (int X = 0; X < Cols; ++X) {
            const int Level = StraightGrey.at<uchar>(Y, X);
            const int Ground = PaperGrey.at<uchar>(Y, X);
            if (Ground - Level < InkShare * Ground)
                continue;
            const cv::Vec4b Pixel = StraightColour.at<cv::Vec4b>(Y, X);
            const cv::Vec4b Under = Paper.at<cv::Vec4b>(Y, X);
            float Reflect[3];
            for (int C = 0; C < 3; ++C)
                Reflect[C] = (Pixel[C] + 1.0f) / (Under[C] + 1.0f);
            const cv::Vec2f T(Reflect[2] - Reflect[1], Reflect[0] - Reflect[1]);
            Ink.at<uchar>(Y, X) = 255;
            Tint.at<cv::Vec2f>(Y, X) = T;
            Dark.at<float>(Y, X) = float(Ground - Level) / float(std::max(1, Ground));
            Reds.push_back(T[0]);
            Blues.push_back(T[1]);
        }
    if (Reds.size() < 100)
        return std::nullopt;
    // The print's colour: most of the ink is the grid's lines.
    const cv::Vec2f Print(MedianOf(std::move(Reds)), MedianOf(std::move(Blues)));
    cv::Mat Strong = cv::Mat::zeros(Rows, Cols, CV_8U), Weak = cv::Mat::zeros(Rows, Cols, CV_8U);
    for (int Y = 0; Y < Rows; ++Y)
        for (int X = 0; X < Cols; ++X)
            if (Ink.at<uchar>(Y, X)) {
                const float Off = Redder(Tint.at<cv::Vec2f>(Y, X) - Print);
                if (Off > PenColour)
                    Strong.at<uchar>(Y, X) = 255;
                else if (Off > PenColourNear)
                    Weak.at<uchar>(Y, X) = 255;
            }
    cv::Mat Near;
    cv::dilate(Strong, Near, cv::Mat(), cv::Point(-1, -1), 2);
    cv::Mat Pen = Strong | (Weak & Near);

    PenMarks Result;
    std::array<bool, 81> Across{};
    int Marked = 0, WithPen = 0;
    const int Inset = SquareSide / 6;
    for (int Index = 0; Index < 81; ++Index) {
        const cv::Rect Square = SquareRect(Index, Inset);
        const int PenCount = cv::countNonZero(Pen(Square));
        const int InkCount = cv::countNonZero(Ink(Square));
        Marked += InkCount >= PenPixels;
        if (PenCount < PenPixels)
            continue;
        // Measured against the lines round the square: a photo's colours drift across it.
        const cv::Rect Around =
            cv::Rect(Square.x - Inset - 3, Square.y - Inset - 3, SquareSide + 6, SquareSide + 6) &
            cv::Rect(0, 0, Cols, Rows);
        cv::Mat Lines = Ink(Around).clone();
        Lines(cv::Rect(Square.x - Around.x, Square.y - Around.y, Square.width, Square.height)) = 0;
        const cv::Vec2f Local = cv::countNonZero(Lines) >= LinePixels
                                    ? Weighted(Tint(Around), Dark(Around), Lines)
                                    : Print;
        const cv::Vec2f Mean = Weighted(Tint(Square), Dark(Square), Ink(Square));
        const float Tinted = Redder(Mean - Local);
        Result.In[size_t(Index)] = PenCount >= PenShare * InkCount && Tinted >= PenTint;
        // A stroke across a printed digit: less of the ink, but the pen's own pixels tinted.
        Across[size_t(Index)] =
            Redder(Weighted(Tint(Square), Dark(Square), Pen(Square)) - Local) >= PenAcross;
        WithPen += Result.In[size_t(Index)];
    }
    if (WithPen == 0 || WithPen >= AllColoured * Marked)
        return std::nullopt;
    // Strokes across the print are looked for only where a pen wrote digits of its own.
    if (WithPen < PenSquaresForStrokes)
        Across = {};
    // The pen's ink painted over with the paper, in the squares it wrote in or across.
    cv::Mat InSquares = cv::Mat::zeros(Rows, Cols, CV_8U);
    for (int Index = 0; Index < 81; ++Index)
        if (Result.In[size_t(Index)] || Across[size_t(Index)])
            InSquares(SquareRect(Index) & cv::Rect(0, 0, Cols, Rows)) = 255;
    Result.Print = StraightGrey.clone();
    PaperGrey.copyTo(Result.Print, Pen & InSquares);
    return Result;
}

} // namespace picture
