#pragma once
// ProcessData: which game entries the menu shows.
namespace GameFrame {

struct ProcessData {
    bool isHaveDwPuzzle = false;
    bool isHaveGearloft = false;
    bool isHaveBrov = false;
    bool isHavePemto = false;
    bool isHaveSingleDwPuzzle = false;
};

}  // namespace GameFrame
