// Program start-up: toolbox start-up, preparation, the start-up screens and the chooser.
#pragma once

namespace tvl {

// ---- start-up ----

// The toolbox layer's start-up (text-id map, buffers, screen size); always ends with
// InitProgram.
void StartUp();
// Prepares the main window and the shared store, then runs the start-up sequence.
void InitProgram();
// The start-up screens; returns once a pedigree has been chosen and set up.
void RunStartupSequence();
// Routes the calculation core's consistency box and busy cursor to the toolbox.
void InstallCalculationHooks();
// True when the screen's horizontal logical resolution is exactly 120 pixels per inch.
bool LargeFontsSelected();

// ---- screens of the start-up sequence ----

void ShowWelcome();
void ShowModeChoice();
void ShowBuiltInPedigreeInfo();
// The pedigree chooser (window 300), at start-up and for Get pedigree....
void ChoosePedigree();

}  // namespace tvl
