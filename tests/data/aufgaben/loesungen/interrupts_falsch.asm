// Typischer Fehler bei "Interrupts zählen": die Routine springt mit siu statt ret zurück,
// die Interrupts bleiben gesperrt, nach dem ersten zählt das Programm keinen mehr.
var:
    rueck
    akku
    eins = 1
    drei = 3
ende

konst:
    anzahl = 100
ende

progr:
isr:    rpc rueck
        abs akku
        lda anzahl
        add eins
        abs anzahl
        anz
        lda akku
        siu rueck    // falsch: Interrupts bleiben gesperrt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
        hlt
start:  vzg 10
        lda anzahl
        vkl drei
        spb start
        hlt
ende
