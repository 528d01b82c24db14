// Musterlösung "Blinklicht": A0 blinkt ohne Ende, eine halbe Sekunde an, eine halbe aus.
progr:
an:      ako 1
         cpa 0
         vzg 500
         ako 0
         cpa 0
         vzg 500
         spu an
ende
