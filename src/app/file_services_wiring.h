#pragma once
// Gives the parameter files what they need of the floors above them.
void vParamDateiDiensteAnmelden();
