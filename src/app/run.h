#pragma once

// The program from its command line to its end: reads the options and the environment, starts
// it (`Avvio`) and runs it. Call it once the QApplication exists; it returns the exit code.
int Esegui_Programma();
