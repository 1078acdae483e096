// Definitions and handlers of the windows of the tutorial on measuring gene sharing.
#pragma once

#include "toolbox/window_factory.h"

namespace tvl {

// 400: introduction to a gene-sharing study; 401: the tutorial; 402: the two definitions.
WindowDefinition W400Definition();
WindowDefinition W401Definition();
WindowDefinition W402Definition();

// Each button records its Tag and ends the modal run.
namespace w400 {
void C744_MeasuringgenesharingClick(TComponent* sender);
}
namespace w401 {
void C4_MoredetailClick(TComponent* sender);
void C5_BackClick(TComponent* sender);
void C3_CancelClick(TComponent* sender);
void Button2Click(TComponent* sender);
void C81_Click(TComponent* sender);
void Button1Click(TComponent* sender);
}  // namespace w401

}  // namespace tvl
