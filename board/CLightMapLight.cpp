#include "board/CLightMap.h"

void CLightMap::Check_Line_Count() {}
void CLightMap::Check_Line_Connection() {}
void CLightMap::Check_Light_Bright(MapInfo* info) {
    (void)info;
}
bool CLightMap::Check_MapInfo_List_Insert(MapInfo* info) {
    (void)info;
    return false;
}
bool CLightMap::Check_Light_Connected() {
    return false;
}
void CLightMap::Check_Connected_From_Power(MapInfo* info) {
    (void)info;
}
bool CLightMap::Check_map_Clear() {
    return false;
}
void CLightMap::Start_LogoAction() {}
void CLightMap::Clear_Map() {}
void CLightMap::End_Actions() {}
void CLightMap::Show_Numbers_Look(MapInfo* info, int ends) {
    (void)info, (void)ends;
}
void CLightMap::Show_Lit_Look(MapInfo* info) {
    (void)info;
}
bool CLightMap::Has_Live_Neighbour(const MapInfo* info) const {
    (void)info;
    return false;
}
