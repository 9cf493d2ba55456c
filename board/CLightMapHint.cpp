#include "board/CLightMap.h"

void CLightMap::Make_Hint_Line() {}
void CLightMap::Undo_LineInfo() {}
void CLightMap::Create_DotLine() {}
LineInfo* CLightMap::Place_Hint_Line(LineInfo* solution) {
    (void)solution;
    return nullptr;
}
void CLightMap::Finish_Hint_Step(bool refreshFirst) {
    (void)refreshFirst;
}
bool CLightMap::Correct_Placed_Line() {
    return false;
}
bool CLightMap::Place_New_Hint_Line() {
    return false;
}
void CLightMap::Remove_Lines_Crossing(const LineInfo* solution) {
    (void)solution;
}
void CLightMap::Clean_Up_Stray_Lines() {}
bool CLightMap::hasIdenticalPlaced(const LineInfo* solution) const {
    (void)solution;
    return false;
}
bool CLightMap::hasIdenticalSolution(const LineInfo* placed) const {
    (void)placed;
    return false;
}
void CLightMap::Remove_Placed_Line(LineInfo* line) {
    (void)line;
}
