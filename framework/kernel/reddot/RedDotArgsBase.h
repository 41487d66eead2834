#pragma once
// RedDotArgsBase: the arguments of a red-dot query; games derive their own records from it.
// A query may pass none (a null pointer).
namespace GameFrame {

class RedDotArgsBase {
public:
    virtual ~RedDotArgsBase() = default;
};

}  // namespace GameFrame
