#pragma once
#include "ui/UIPopup_Google.h"
