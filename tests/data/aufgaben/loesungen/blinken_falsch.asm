// Typischer Fehler bei "Blinklicht": die Pause nach dem Ausschalten fehlt, A0 ist fast
// immer an.
progr:
an:      ako 1
         cpa 0
         vzg 500
         ako 0
         cpa 0
         spu an
ende
