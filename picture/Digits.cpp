// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digits.h"
#include "Grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picture {

Digits::Digits(std::vector<cv::Ptr<cv::ml::ANN_MLP>> Networks)
    : Networks(std::move(Networks)) {}

Digits Digits::FromText(const std::string& Text) {
    cv::FileStorage Storage(Text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    std::vector<cv::Ptr<cv::ml::ANN_MLP>> Networks;
    for (const cv::FileNode& Node : Storage.root()) {
        auto Network = cv::ml::ANN_MLP::create();
        Network->read(Node);
        if (!Network->isTrained())
            throw std::runtime_error("the digit model could not be read");
        Networks.push_back(Network);
    }
    if (Networks.empty())
        throw std::runtime_error("the digit model could not be read");
    return Digits(std::move(Networks));
}

Scores Digits::Classify(const cv::Mat& Digit) const {
    const cv::Mat Input = Features(Digit);
    cv::Mat Output = cv::Mat::zeros(1, 10, CV_32F);
    for (const auto& Network : Networks) {
        cv::Mat One;
        Network->predict(Input, One);
        Output += One;
    }
    Output /= static_cast<double>(Networks.size());
    // The networks' mean outputs, made into shares that sum to 1.
    Scores Result{};
    float Sum = 0;
    for (int Class = 0; Class < 10; ++Class) {
        Result[Class] = std::exp(4.0f * Output.at<float>(0, Class));
        Sum += Result[Class];
    }
    for (float& Score : Result)
        Score /= Sum;
    return Result;
}

} // namespace picture
