<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Voltar ao menu? Seu jogo será salvo.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Quer mesmo sair?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Começar um novo jogo? Seu jogo atual será perdido.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Obrigado por jogar! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>Não foi possível salvar o jogo:
%1
%2

Escolha “OK” para sair sem salvar ou “Cancelar” para ficar no menu.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>Não foi possível salvar o jogo durante a partida:
%1
%2

Você pode continuar jogando; o jogo tentará salvar de novo mais tarde.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>Não foi possível ler o jogo salvo (%2). Ele foi guardado em:
%1

Um novo jogo começa.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>não é um jogo salvo do ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>outra cópia do jogo alterou o jogo salvo</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>Não foi possível ler o arquivo da classificação. Ele foi guardado em:
%1

A classificação começa do zero.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>O tabuleiro está vazio</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Outra cor</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, linha %2, coluna %3, grupo de %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, linha %2, coluna %3, casa sozinha: não pode ser removida</translation>
    </message>
</context>
<context>
    <name>zipglow::CreditsWindow</name>
    <message>
        <source>ZipGlow PC版，写于 Linux 桌面，Qt 6 制作
作者：Mossfen
------------------------------------
本游戏免费分享，请勿用于任何商业用途。
联系：请在项目的问题列表中留言
仅用于反馈问题与建议，谢谢！</source>
        <translation>ZipGlow versão PC, feita no Linux com Qt 6
Por Mossfen
------------------------------------
Grátis: não use para fins comerciais.
Contato: abra uma issue no projeto
Só para erros e sugestões. Obrigado!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Notas do autor</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (versão PC por Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Começa um novo jogo na fase 1; seu recorde continua</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Volta ao jogo que você deixou</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Abre as notas do autor</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Recorde, fase, meta da fase e pontuação</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Abre a classificação: seus dez melhores jogos (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Abre as regras (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Marcas de cor</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Cada cor com sua própria marca nas casas: ligado (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Cada cor com sua própria marca nas casas: desligado (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Destaca a próxima jogada sugerida (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Resultado da fase</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Desfaz a última jogada, até o início da fase (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Refaz a jogada desfeita (Ctrl+Y ou Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Refazer (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Ainda não há jogos. Quando um jogo termina, a pontuação aparece aqui.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Exemplo: três casas vermelhas que se tocam; um clique vale 45 pontos</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Clique em um grupo de duas ou mais casas da mesma cor que se tocam em cima, embaixo, à esquerda ou à direita: o grupo inteiro some e vale 5 × n² pontos (n casas).
As casas de cima caem nos espaços vazios e as colunas vazias se juntam para a esquerda.
Quando não sobra nenhum grupo, a fase termina: n casas restantes (menos de 10) dão um bônus de 2000 − 20 × n².
Alcance a meta da fase para seguir para a próxima; senão o jogo acaba e entra na classificação.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Teclas: setas movem, Enter ou Espaço faz o grupo sumir, Esc volta ao menu
F1 como jogar · F2 classificação · F3 marcas de cor · M som · F11 tela cheia</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Como jogar</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>O jogo já está aberto, mas não responde:
%1

Mude para a janela dele; se não a encontrar, feche-o primeiro e depois abra o jogo de novo.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Som: desligado</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Som: ligado, mas não é possível tocar</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Não é possível tocar o som: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Som: ligado</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Liga ou desliga o som (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Fase %1 concluída!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Bônus %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Pontuação final %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Chegou à fase %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Clique ou aperte uma tecla</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>%1º lugar na classificação</translation>
    </message>
</context>
</TS>
