#pragma once
// The title screen: logo, the electric spark's 13.9 s cycle, Play and three small buttons. On the
// very first launch it starts stage 1 of package 1 by itself.
#include "ui/UIBase.h"

class UIFirstPage : public UIBase {
public:
    void initUI();
    void Start_AppStartAction();
    void End_AppStartAction();
    void menuCloseCallback_Play(eng::Node* sender);
    void menuCloseCallback_GooglePlay(eng::Node* sender);
    void menuCloseCallback_Email(eng::Node* sender);
    void menuCloseCallback_Option(eng::Node* sender);
    bool isStarting() const { return starting_; }

protected:
    bool starting_ = true;
};
