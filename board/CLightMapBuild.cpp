#include "board/CLightMap.h"

void CLightMap::initLightMap(int stage) {
    (void)stage;
}
void CLightMap::Read_MapInfo(const char* name) {
    (void)name;
}
void CLightMap::Make_FloorTiles() {}
void CLightMap::Read_CellRecord(int x, int y, int kind, int number) {
    (void)x, (void)y, (void)kind, (void)number;
}
void CLightMap::Read_HintLineRecord(int type, int x1, int y1, int x2, int y2) {
    (void)type, (void)x1, (void)y1, (void)x2, (void)y2;
}
void CLightMap::Make_CellPictures(MapInfo* info) {
    (void)info;
}
void CLightMap::Make_Tutorial_Stage3() {}
void CLightMap::Make_Tutorial_Stage6() {}
