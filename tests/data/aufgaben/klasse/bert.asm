progr:
 lda 100
 add 100
 abs 102
 hlt
ende
