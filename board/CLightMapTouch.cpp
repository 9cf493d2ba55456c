#include "board/CLightMap.h"

void CLightMap::Check_Click_Map_Begin(eng::Touch* touch) {
    (void)touch;
}
void CLightMap::Check_Click_Map_Move(eng::Touch* touch) {
    (void)touch;
}
void CLightMap::Check_Click_Map(eng::Touch* touch) {
    (void)touch;
}
void CLightMap::Touch_End_Controll(eng::Touch* touch) {
    (void)touch;
}
void CLightMap::Check_Click_Map_End_Position(eng::Touch* touch) {
    (void)touch;
}
MapInfo* CLightMap::Find_MapInfo_at_Direction(MapInfo* info, int direction) {
    (void)info, (void)direction;
    return nullptr;
}
void CLightMap::Make_TouchBuldSprite(bool pressed) {
    (void)pressed;
}
void CLightMap::Make_TouchLineSprite_Width(eng::Touch* touch) {
    (void)touch;
}
void CLightMap::Make_TouchLineSprite_Height(eng::Touch* touch) {
    (void)touch;
}
void CLightMap::Make_Particle(eng::Vec2 point) {
    (void)point;
}
void CLightMap::Down_Line_Count_SerchLine() {}
void CLightMap::Down_Line_Count(LineInfo* line) {
    (void)line;
}
void CLightMap::Delete_LineInfo(LineInfo* line) {
    (void)line;
}
void CLightMap::Undo_Insert_And_Delete(LineInfo* line, int mode) {
    (void)line, (void)mode;
}
bool CLightMap::IsPossible_Line_DeleteAndAdd(LineInfo* line) {
    (void)line;
    return false;
}
void CLightMap::Change_Existing_Line(LineInfo* line) {
    (void)line;
}
void CLightMap::Make_New_Line() {}
void CLightMap::Run_Common_Ending() {}
void CLightMap::Hide_DotLines() {}
void CLightMap::Clear_Selection() {}
void CLightMap::Hand_On_Clear() {}
eng::Vec2 CLightMap::boardPoint(eng::Vec2 world) const {
    return convertToNodeSpace(world);
}
