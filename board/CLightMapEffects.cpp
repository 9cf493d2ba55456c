#include "board/CLightMap.h"

void CLightMap::Resize_Map(float scale) {
    (void)scale;
}
void CLightMap::Clear_Map_Move() {}
float CLightMap::Ending_Action() {
    return 0.8f;
}
void CLightMap::action_GlowScale(eng::Node* node) {
    (void)node;
}
