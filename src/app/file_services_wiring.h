#pragma once
// Gives the parameter files and the parameter windows what they need of the
// floors above them.
void vParamDateiDiensteAnmelden();
