// A header of the checking folder, which sits above the simulator.
#pragma once
